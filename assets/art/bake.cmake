# Every folder under assets/art/ is one atlas, and each of its subfolders a page group: rsvg-convert
# renders each SVG at its own px size into build/<preset>/art_png/<atlas>/, then atlas_pack packs
# the folder into ${LB_ASSET_DIR}/atlases/<atlas>.json and its pages (<atlas>.png,
# <atlas>.<group>.png...). Folders are globbed, so a new atlas, group or sprite needs no edit
# here; only changed SVGs are rendered again.
find_program(LB_RSVG_CONVERT rsvg-convert REQUIRED)
set(LB_ART_SRC ${CMAKE_CURRENT_LIST_DIR})
set(LB_ART_PNG ${CMAKE_BINARY_DIR}/art_png)
set(LB_ATLAS_DIR ${LB_ASSET_DIR}/atlases)

file(GLOB art_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${LB_ART_SRC}/*)
set(LB_ATLASES "")
foreach(dir ${art_entries})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(atlas ${dir} NAME)
  file(GLOB svgs CONFIGURE_DEPENDS ${dir}/*.svg ${dir}/*/*.svg)
  if(NOT svgs)
    continue()
  endif()
  list(SORT svgs)
  set(pngs "")
  foreach(svg ${svgs})
    get_filename_component(stem ${svg} NAME_WLE)
    set(png ${LB_ART_PNG}/${atlas}/${stem}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LB_ART_PNG}/${atlas}
      COMMAND ${LB_RSVG_CONVERT} --format=png -o ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${atlas}/${stem}.svg"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  # The SVG list is on the command line, so adding, moving or removing a sprite repacks the atlas.
  # The pages are written beside the index, which names them.
  add_custom_command(OUTPUT ${LB_ATLAS_DIR}/${atlas}.json
    COMMAND atlas_pack ${atlas} ${dir} ${LB_ART_PNG}/${atlas} ${LB_ATLAS_DIR} ${svgs}
    DEPENDS atlas_pack ${pngs} ${svgs}
    COMMENT "Packing atlas ${atlas}"
    VERBATIM)
  add_custom_target(atlas_${atlas} DEPENDS ${LB_ATLAS_DIR}/${atlas}.json)
  add_dependencies(assets atlas_${atlas})
  list(APPEND LB_ATLASES ${atlas})
endforeach()

# An atlas whose folder was removed must not linger in the build tree where the game looks.
file(GLOB baked_atlases ${LB_ATLAS_DIR}/*.json)
foreach(json ${baked_atlases})
  get_filename_component(stem ${json} NAME_WLE)
  if(NOT stem IN_LIST LB_ATLASES)
    file(GLOB pages ${LB_ATLAS_DIR}/${stem}.png ${LB_ATLAS_DIR}/${stem}-*.png ${LB_ATLAS_DIR}/${stem}.*.png)
    file(REMOVE ${json} ${pages})
  endif()
endforeach()

# `make art`: docs/art.png in the source tree shows every sprite of every atlas.
add_custom_target(contact_sheet
  COMMAND contact_sheet_tool ${CMAKE_SOURCE_DIR}/docs/art.png ${LB_FONT_BODY} ${LB_ATLAS_DIR} ${LB_ATLASES}
  COMMENT "Writing docs/art.png"
  VERBATIM)
add_dependencies(contact_sheet assets contact_sheet_tool)
