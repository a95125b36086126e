# Sets `result` to every .cpp file in and below the given folders, except for a program's main.cpp.
function(quarry_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Only the sanitized builds do this, so that the release build still shows a missing include.
function(quarry_precompile target header)
    if(QUARRY_SANITIZE)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/${header})
    endif()
endfunction()

# One layer of the program. Its headers may include what it USES; only its .cpp files may include what it HIDES.
# Classes register their by-name tables when the program starts, so a program links all of a layer or none of it.
function(quarry_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;HIDES")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})

    quarry_sources(sources ${arg_FOLDERS})
    if(sources)
        add_library(${name}_code STATIC ${sources})
        target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name}_code PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
        target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>)
        list(LENGTH sources count)
        if(count GREATER 5)
            quarry_precompile(${name}_code src/engine/reflect/Reflect.h)
        endif()
    endif()
endfunction()
