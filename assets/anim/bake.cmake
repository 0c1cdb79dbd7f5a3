# Cut-out rigs: each assets/anim/<rig>.json is checked (parts, tracks, sprites that exist as
# SVGs under assets/art) and copied to ${LB_ASSET_DIR}/anim/. A broken rig fails the build here
# instead of showing up as a missing limb in the game.
file(GLOB LB_ANIM_RIGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/anim/*.json)
set(LB_ANIM_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/anim/check_rig.cmake)
# Rigs name sprites by path, so a renamed or removed SVG must re-run the check.
file(GLOB_RECURSE LB_ANIM_SPRITES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*.svg)
set(LB_ANIM_OUTPUTS)
foreach(rig ${LB_ANIM_RIGS})
  get_filename_component(rig_name ${rig} NAME)
  set(out ${LB_ASSET_DIR}/anim/${rig_name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DRIG=${rig} -DART_DIR=${CMAKE_CURRENT_SOURCE_DIR}/art -P ${LB_ANIM_CHECK}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LB_ASSET_DIR}/anim
    COMMAND ${CMAKE_COMMAND} -E copy ${rig} ${out}
    DEPENDS ${rig} ${LB_ANIM_CHECK} ${LB_ANIM_SPRITES}
    COMMENT "Checking and copying rig ${rig_name}"
    VERBATIM)
  list(APPEND LB_ANIM_OUTPUTS ${out})
endforeach()
add_custom_target(assets_anim DEPENDS ${LB_ANIM_OUTPUTS})
add_dependencies(assets assets_anim)
