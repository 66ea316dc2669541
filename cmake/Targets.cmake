# Sets `out` to the sources below the given folders of the current directory.
function(sources_below out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Compiles a target with the precompiled header of `provider`, and the sources of each folder a dozen at a
# time: most of a small file's cost is the same templates again. So a name that is local to a file must be
# unique in its folder. -DCMAKE_UNITY_BUILD=OFF compiles file by file, as editors and linters want it.
function(compile_quickly target provider)
    if(NOT target STREQUAL provider)
        target_precompile_headers(${target} REUSE_FROM ${provider})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} folder)
        math(EXPR ${folder}_count "${${folder}_count} + 1")
        math(EXPR dozen "(${${folder}_count} - 1) / 12")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${dozen})
    endforeach()
endfunction()

# One layer of the program. It links only the layers and libraries named here.
function(add_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;LIBRARIES" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    compile_quickly(${name} pelltuppo_base)
endfunction()

# A program made of the sources of one folder.
function(add_program name folder)
    sources_below(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    compile_quickly(${name} pelltuppo_base)
    add_dependencies(${name} assets)
endfunction()
