# The browser build (emcmake cmake -DLB_WEB_PREFIX=...): the game's libraries from the prefix that
# scripts/web-deps.sh fills, under the target names the desktop build uses, and the page itself.
if(NOT LB_WEB_PREFIX)
  message(FATAL_ERROR "LB_WEB_PREFIX must name the folder scripts/web-deps.sh built the libraries into")
endif()

function(lb_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARGN})
    list(APPEND libs ${LB_WEB_PREFIX}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LB_WEB_PREFIX}/include"
                                             INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

lb_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_mixer SDL2_image SDL2 freetype)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${LB_WEB_PREFIX}/include/SDL2")
lb_web_library(OpenSSL::Crypto crypto)
lb_web_library(pugixml::pugixml pugixml)
lb_web_library(nlohmann_json::nlohmann_json)

# The game's own code catches exceptions (the content loader, the replay reader): the browser's
# native exception handling keeps that cheap.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its clang takes the coroutine traits from std::experimental, and says so each time.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine that hands over to another (symmetric transfer) needs the browser's tail calls; only
# those. This clang's optional tail calls free the caller's stack frame before the callee reads a
# struct passed by value from it (a sprite's colour arrived as another value), so none are made.
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-mtail-call)
