# Definition data: every JSON file under assets/data is copied as it is to ${LB_ASSET_DIR}/data,
# where the content loader reads and checks it at start-up.
file(GLOB_RECURSE lb_data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/data
     ${CMAKE_CURRENT_SOURCE_DIR}/data/*.json)
set(lb_data_outputs)
foreach(rel ${lb_data_files})
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/data/${rel})
  set(dst ${LB_ASSET_DIR}/data/${rel})
  get_filename_component(dst_dir ${dst} DIRECTORY)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dst_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${dst}
    DEPENDS ${src}
    COMMENT "Copying data/${rel}")
  list(APPEND lb_data_outputs ${dst})
endforeach()
add_custom_target(assets_data DEPENDS ${lb_data_outputs})
add_dependencies(assets assets_data)
