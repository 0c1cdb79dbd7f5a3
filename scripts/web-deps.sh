#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType,
# OpenSSL's libcrypto, pugixml, nlohmann-json) for WebAssembly from Debian's own source packages.
# Sources come through `apt-get source` with an apt configuration kept under build/, never the
# system's; every library is built once and reused while its stamp file stands.
#
# usage: scripts/web-deps.sh OUT_DIR [JOBS]     (installs into OUT_DIR/prefix)
set -euo pipefail

out=$(realpath -m "${1:?usage: web-deps.sh OUT_DIR [JOBS]}")
jobs=${2:-4}
prefix=$out/prefix
src=$out/src
work=$out/work
mkdir -p "$prefix/include" "$prefix/lib" "$src" "$work"

# PNG loads and saves through SDL_image's own stb_image and miniz, and Ogg decodes through the
# stb_vorbis inside SDL_mixer: no libpng, zlib or libvorbis is needed in the browser.
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype openssl pugixml nlohmann-json3)

stamp() { [[ -f "$out/stamps/$1" ]]; }
done_with() { mkdir -p "$out/stamps"; touch "$out/stamps/$1"; }

fetch_sources() {
    stamp sources && return 0
    local apt=$out/apt codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
    printf 'deb-src http://deb.debian.org/debian %s main\ndeb-src http://deb.debian.org/debian %s-updates main\n' \
        "$codename" "$codename" >"$apt/sources.list"
    local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1)
    [[ $(id -u) -eq 0 ]] && opts+=(-o APT::Sandbox::User=root)
    echo "web-deps: fetching Debian sources: ${sources[*]}"
    apt-get "${opts[@]}" update -qq
    (cd "$src" && rm -rf ./* && apt-get "${opts[@]}" source -qq "${sources[@]}" 2>&1 |
        grep -v '^dpkg-source: info\|^W: \|^gpgv: \|^dpkg-source: warning' || true)
    for p in "${sources[@]}"; do
        compgen -G "$src/$p-[0-9]*/" >/dev/null || { echo "web-deps: apt-get source $p failed" >&2; exit 1; }
    done
    done_with sources
}

dir_of() { compgen -G "$src/$1-[0-9]*/" | head -n1; }

# compile_lib NAME FLAGS FILE...: every file compiled with emcc FLAGS (in parallel), then one archive.
compile_lib() {
    local name=$1 flags=$2; shift 2
    stamp "$name" && return 0
    echo "web-deps: building $name"
    local obj=$work/$name
    rm -rf "$obj" && mkdir -p "$obj"
    printf '%s\n' "$@" | FLAGS=$flags OBJ=$obj xargs -P "$jobs" -I{} sh -c \
        'o="$OBJ/$(echo "{}" | tr / _).o"; emcc -O2 -w $FLAGS -c "{}" -o "$o" || exit 255' \
        >"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; exit 1; }
    rm -f "$prefix/lib/lib$name.a"
    emar rcs "$prefix/lib/lib$name.a" "$obj"/*.o
    done_with "$name"
}

build_sdl2() {
    stamp SDL2 && return 0
    local d; d=$(dir_of libsdl2)/src
    mkdir -p "$prefix/include/SDL2" && cp "$d"/../include/*.h "$prefix/include/SDL2/"
    local dirs=(. atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
                filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten
                joystick/virtual loadso/dlopen locale locale/emscripten misc misc/emscripten power
                power/emscripten render render/software render/opengles2 sensor sensor/dummy stdlib
                thread thread/generic timer timer/unix video video/emscripten video/yuv2rgb)
    local files=() x
    for x in "${dirs[@]}"; do files+=("$d/$x"/*.c); done
    compile_lib SDL2 "-I$d/../include -I$d/video/khronos" "${files[@]}"
}

# The SDL companions: their sources, with the formats the game uses switched on.
build_sdl_companions() {
    local sdl="-I$prefix/include/SDL2" d
    d=$(dir_of libsdl2-image)
    cp "$d/SDL_image.h" "$prefix/include/SDL2/"
    local img=()
    for x in "$d"/IMG*.c; do [[ $x == *IMG_WIC.c ]] || img+=("$x"); done
    compile_lib SDL2_image "$sdl -I$d -DLOAD_PNG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1" "${img[@]}"

    d=$(dir_of libsdl2-mixer)
    cp "$d/include/SDL_mixer.h" "$prefix/include/SDL2/"
    compile_lib SDL2_mixer "$sdl -I$d/include -I$d/src -I$d/src/codecs -DMUSIC_OGG -DOGG_USE_STB -DMUSIC_WAV" \
        "$d"/src/*.c "$d"/src/codecs/*.c

    d=$(dir_of libsdl2-ttf)
    cp "$d/SDL_ttf.h" "$prefix/include/SDL2/"
    compile_lib SDL2_ttf "$sdl -I$prefix/include/freetype2 -DTTF_USE_HARFBUZZ=0" "$d/SDL_ttf.c"
}

# FreeType through its own CMake build, which writes its options header without zlib and friends.
build_freetype() {
    stamp freetype && return 0
    echo "web-deps: building freetype"
    rm -rf "$work/freetype"
    { emcmake cmake -S "$(dir_of freetype)" -B "$work/freetype" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
      cmake --build "$work/freetype" -j "$jobs" && cmake --install "$work/freetype"; } \
        >"$work/freetype.log" 2>&1 || { tail -30 "$work/freetype.log"; exit 1; }
    done_with freetype
}

build_openssl() {
    stamp openssl && return 0
    echo "web-deps: building libcrypto"
    local dir=$work/openssl
    rm -rf "$dir" && cp -r "$(dir_of openssl)" "$dir"
    # Only the cipher and encoder parts the save file needs are used; the rest stays out of the build.
    (cd "$dir" && CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads \
        no-shared no-dso no-engine no-tests no-sock no-ui-console no-afalgeng no-async \
        no-autoload-config no-deprecated no-legacy no-module no-stdio no-secure-memory \
        no-ssl no-tls no-dtls no-srp no-psk no-comp no-ocsp no-cms no-ts no-ct no-sm2 no-sm3 no-sm4 \
        no-idea no-seed no-camellia no-aria no-bf no-cast no-des no-rc2 no-rc4 no-md4 no-mdc2 \
        no-rmd160 no-whirlpool no-blake2 no-siphash no-poly1305 no-chacha no-scrypt no-ec no-dh \
        no-dsa no-cmac no-gost no-ocb no-siv no-cmp no-ssl-trace no-err --prefix="$prefix" \
        --libdir=lib -O2 >"$work/openssl.log" 2>&1 &&
        emmake make -j "$jobs" build_generated >>"$work/openssl.log" 2>&1 &&
        emmake make -j "$jobs" libcrypto.a >>"$work/openssl.log" 2>&1) || { tail -30 "$work/openssl.log"; exit 1; }
    cp "$dir/libcrypto.a" "$prefix/lib/"
    rm -rf "$prefix/include/openssl" && cp -r "$dir/include/openssl" "$prefix/include/"
    done_with openssl
}

build_pugixml() {
    stamp pugixml && return 0
    echo "web-deps: building pugixml"
    local dir; dir=$(dir_of pugixml)
    em++ -O2 -std=c++17 -c "$dir/src/pugixml.cpp" -o "$work/pugixml.o"
    emar rcs "$prefix/lib/libpugixml.a" "$work/pugixml.o"
    cp "$dir/src/pugixml.hpp" "$dir/src/pugiconfig.hpp" "$prefix/include/"
    done_with pugixml
}

install_json() {
    stamp json && return 0
    rm -rf "$prefix/include/nlohmann"
    cp -r "$(dir_of nlohmann-json3)/single_include/nlohmann" "$prefix/include/"
    done_with json
}

fetch_sources
build_sdl2
build_freetype
build_sdl_companions
build_openssl
build_pugixml
install_json
echo "web-deps: ready in $prefix"
