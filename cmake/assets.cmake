# The target `assets`: what the build makes of the art, and the fonts it finds on the machine.

set(art ${PROJECT_SOURCE_DIR}/assets/art)
set(built ${PROJECT_BINARY_DIR}/assets)
set(art_cache ${PROJECT_SOURCE_DIR}/build/art-cache)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
configure_file(${CORVANTA_FONT_FOLDER}/Play-Regular.ttf ${built}/fonts/regular.ttf COPYONLY)
configure_file(${CORVANTA_FONT_FOLDER}/Play-Bold.ttf ${built}/fonts/bold.ttf COPYONLY)

# It walks a hundred million pixels, so it is optimised and unchecked in every build.
add_executable(corvanta-atlas tools/atlas/main.cpp tools/atlas/bitmap.cpp tools/atlas/picture.cpp)
target_link_libraries(corvanta-atlas PRIVATE base PkgConfig::SDL PkgConfig::STB Threads::Threads)
target_compile_options(corvanta-atlas PRIVATE -O2 -fno-sanitize=all -U_GLIBCXX_ASSERTIONS)

add_custom_command(
    OUTPUT ${built}/icon.png
    COMMAND ${RSVG_CONVERT} ${art}/ui/app_icon.svg --output ${built}/icon.png
    DEPENDS ${art}/ui/app_icon.svg)

set(built_assets ${built}/icon.png)
foreach(atlas backdrop ui world)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${art}/${atlas}/*)
    if(NOT pictures)
        continue()
    endif()
    add_custom_command(
        OUTPUT ${built}/atlases/${atlas}.json
        COMMAND corvanta-atlas ${art} ${atlas} ${built}/atlases ${art_cache}
        DEPENDS corvanta-atlas ${pictures}
        COMMENT "Packing the ${atlas} atlas")
    list(APPEND built_assets ${built}/atlases/${atlas}.json)
endforeach()

add_custom_target(assets ALL DEPENDS ${built_assets})
