/*
 * Draws frames without a window, in an EGL context of its own, into a framebuffer whose two
 * buffers follow the run's screen size. Each draw selects the context, sizes the buffers, runs the
 * render device and waits for OpenGL to finish, after which a capture can read the pixels back.
 * The device lives inside the context, so it is made after it and destroyed before it. Saving a
 * picture is separate from all this and needs no context.
 */
#include "engine/render/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

#include "engine/scene/Application.h"

namespace quarry {
namespace {

void Require(bool done, std::string_view step) {
    if (done) return;
    throw std::runtime_error(fmt::format("cannot draw offscreen: {} failed (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

/// An OpenGL context that belongs to no window system, and a framebuffer in it.
class Offscreen::Context {
public:
    Context() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        Require(eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API), "starting EGL");
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // Frames go to a framebuffer object and not to an EGL surface, so there is no surface
        // whose config the context has to match.
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        Require(context_ != EGL_NO_CONTEXT && MakeCurrent(), "opening OpenGL ES 3.0");

        glGenRenderbuffers(1, &colors_);
        glGenRenderbuffers(1, &depths_);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        // The binding is part of the context's state and comes back with it. `Attach` and
        // `glReadPixels` rely on it.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }

    /// The display stays open, since every context of the process shares it.
    ~Context() {
        // A context that is still current would only be marked for destruction, so it is released
        // first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    bool MakeCurrent() const { return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

    void Resize(Vec2 size) {
        // New storage is made only when the rounded size changes. The size starts at 0 by 0, so
        // the first frame of any real size allocates it.
        if (RoundToInt(size.x) == width && RoundToInt(size.y) == height) return;
        width = RoundToInt(size.x);
        height = RoundToInt(size.y);
        Attach(colors_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(depths_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    int width = 0;
    int height = 0;

private:
    void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint colors_ = 0;
    GLuint depths_ = 0;
};

// Members are made in the order the class declares them, so the context is already current when
// the device is made.
Offscreen::Offscreen() : context_(std::make_unique<Context>()), device_(std::make_unique<RenderDevice>()) {}

Offscreen::~Offscreen() {
    context_->MakeCurrent();  // for the device, which frees what it holds next
}

DrawStats Offscreen::Draw() {
    // Another `Offscreen` may have made its own context current since the last frame.
    Require(context_->MakeCurrent(), "selecting the context");
    context_->Resize(Application::ScreenSize());
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "making a frame of this size");

    const DrawStats stats = device_->Draw(context_->width, context_->height);
    glFinish();
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL error {:#x}", error));
    return stats;
}

Picture Offscreen::Capture() {
    Draw();
    // At four bytes a pixel, each row fits OpenGL's default alignment of 4, so the rows arrive
    // without padding, bottom one first as a `Picture` keeps them.
    std::vector<Color32> pixels(std::size_t(context_->width) * context_->height);
    glReadPixels(0, 0, context_->width, context_->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending can leave other alphas in the frame, which would make the picture see-through.
    for (Color32& pixel : pixels) pixel.a = 255;
    return {context_->width, context_->height, std::move(pixels)};
}

void SavePng(const Picture& picture, const std::string& path) {
    std::vector<Color32> topFirst;
    // A PNG starts with its top row and a `Picture` with its bottom one, so three rows are written
    // as 2, 1, 0.
    for (int y = picture.Height() - 1; y >= 0; --y) {
        const auto row = picture.Pixels().subspan(std::size_t(y) * picture.Width(), picture.Width());
        topFirst.insert(topFirst.end(), row.begin(), row.end());
    }

    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* to, void* bytes, int size) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, picture.Width(), picture.Height(), 4, topFirst.data(), 0);
    // Closing flushes what is still buffered, so that a failure to write it shows in the check
    // below.
    file.close();
    if (!encoded || !file) throw std::runtime_error(fmt::format("cannot write {}", path));
}

}  // namespace quarry
