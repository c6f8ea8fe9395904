# Each folder of src/ is one library. A layer may include only the layers that stand before it here;
# CheckLayers.cmake enforces that at every build.
set(PAVILUNE_LAYERS
    halcyra platform base setting services storage data entities rendering sheet output controls actions gallery
    editor app)

# The Qt headers, compiled once for every target that calls pavilune_use_precompiled_qt.
function(pavilune_precompile_qt)
    file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
    add_library(precompiled OBJECT ${CMAKE_CURRENT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled PRIVATE Qt6::Widgets QCoro6::Core)
    target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()

function(pavilune_use_precompiled_qt target)
    target_link_libraries(${target} PRIVATE Qt6::Widgets QCoro6::Core)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Makes the library of the calling folder from every source below it, except a program's main.cpp.
#   pavilune_layer(<name> [CORE_ONLY] [USES <library>...] [PRIVATE <library>...])
function(pavilune_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "CORE_ONLY" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} CMakeLists.txt)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    if(NOT arg_CORE_ONLY)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        # Left to itself, moc overlooks a header that is new since its last run.
        if(NOT "${sources}" STREQUAL "${PAVILUNE_SOURCES_OF_${name}}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
            set(PAVILUNE_SOURCES_OF_${name} "${sources}" CACHE INTERNAL "")
        endif()
        pavilune_use_precompiled_qt(${name})
    endif()
endfunction()

add_custom_target(check_layers ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src "-DLAYERS=${PAVILUNE_LAYERS}"
            -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    COMMENT "Checking that no include points upward"
    VERBATIM)
