# Links the game for the browser into LB_WEB_OUT: index.html and last-barricade.js/.wasm. The
# baked assets are packed beside them by scripts/web-build.sh (assets.js/.data, loaded first).
set(LB_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "where the page is written")
set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)

set_target_properties(last-barricade PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LB_WEB_OUT} SUFFIX ".js")
target_link_options(last-barricade PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=2MB -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1
  -lidbfs.js --pre-js ${web_dir}/page.js --js-library ${web_dir}/library.js)
set_property(TARGET last-barricade APPEND PROPERTY LINK_DEPENDS ${web_dir}/page.js ${web_dir}/library.js)
add_custom_command(TARGET last-barricade POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/index.html ${LB_WEB_OUT}/index.html)
