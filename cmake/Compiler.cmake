# The language, warnings and sanitizers of every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Pavilune needs Clang 19 or later: GCC 12 miscompiles temporaries inside co_await. "
                        "scripts/build sets everything up.")
endif()

option(PAVILUNE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PAVILUNE_FUZZ "Also record the coverage that guides the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

add_compile_options(-fPIC -ffunction-sections -fdata-sections -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                    -Wimplicit-fallthrough -Wno-missing-designated-field-initializers -Werror)
add_link_options(-fuse-ld=lld -Wl,--gc-sections,--as-needed)

if(PAVILUNE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(PAVILUNE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
