/*
 * Turns a voxel grid into a gzip stream and back. The payload is nothing but the voxels' bytes in
 * the order of `ForEachPoint`, so the reader has to know the grid's size. A zlib failure is thrown
 * as an exception, and the stream's memory is released on the way out.
 */
#include "voxel/FrameStorage.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace Kubrix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Adding 16 asks zlib for the gzip wrapper.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

void Require(bool succeeded, const z_stream& stream) {
    if (!succeeded) throw std::runtime_error(fmt::format("gzip: {}", stream.msg ? stream.msg : "incomplete stream"));
}

std::string Deflate(const Bytes& payload) {
    z_stream stream{.next_in = payload.data(), .avail_in = static_cast<uInt>(payload.size())};
    Require(
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK,
        stream);
    const StreamCloser closer(&stream, deflateEnd);

    // An upper limit for the compressed size, so that one call with `Z_FINISH` can finish; the
    // string is cut to the true length afterwards.
    std::string compressed(deflateBound(&stream, stream.avail_in), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, stream);
    compressed.resize(stream.total_out);
    return compressed;
}

Bytes Inflate(std::string_view compressed, std::size_t wanted) {
    // The spare byte tells a stream that goes on from one that breaks off in its checksum.
    Bytes payload(wanted + 1);
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(compressed.data()),
                    .avail_in = static_cast<uInt>(compressed.size()),
                    .next_out = payload.data(),
                    .avail_out = static_cast<uInt>(payload.size())};
    Require(inflateInit2(&stream, kGzipWindow) == Z_OK, stream);
    const StreamCloser closer(&stream, inflateEnd);

    const int result = inflate(&stream, Z_FINISH);
    // For 100 wanted bytes the buffer holds 101. Input that breaks off after the 100th leaves one
    // byte free and fails, while a longer stream fills the buffer and is accepted. So is a
    // complete stream that is shorter, and the bytes it lacks stay zero.
    Require(result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_out == 0), stream);
    return payload;
}

}  // namespace

std::string CompressVoxels(const VoxelGrid& grid) {
    Bytes payload(grid.All().size() * Voxel::BYTE_SIZE);
    auto next = payload.begin();
    ForEachPoint(grid.Size(), [&](KubrixPoint p) { next = std::ranges::copy(grid[p].ToBytes(), next).out; });
    return Deflate(payload);
}

VoxelGrid DecompressVoxels(std::string_view compressed, KubrixPoint size) {
    const Bytes payload = Inflate(compressed, VoxelGrid::CountFor(size) * Voxel::BYTE_SIZE);
    VoxelGrid grid(size);
    std::span<const std::uint8_t> rest = payload;
    ForEachPoint(size, [&](KubrixPoint p) {
        // Takes the voxels in the order they were written; the spare byte at the end of the
        // payload is never read.
        grid[p] = Voxel::FromBytes(rest.first<Voxel::BYTE_SIZE>());
        rest = rest.subspan(Voxel::BYTE_SIZE);
    });
    return grid;
}

}  // namespace Kubrix
