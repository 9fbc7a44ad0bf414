find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fontconfig libpng libjpeg libzstd)
pkg_check_modules(System REQUIRED IMPORTED_TARGET libcurl libcrypto zlib libzip libsecret-1)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
# The baker cuts JPEGs with the coding library itself, and checks the cut decodes as the client decodes the whole; it
# keeps pictures' pixels as the client's own decoder gives them.
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 sndfile libjpeg libpng SDL2_image libzstd)
