# The libraries the game stands on. scripts/packages.txt names the Debian package of each.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET theoradec vorbisfile ogg)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)

find_path(CORVANTA_FONT_FOLDER Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
