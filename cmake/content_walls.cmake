# The wall and door pictures of the first-person view: tools/wall_gen paints
# three wall faces and renders the door face from assets/walls/door.svg, then
# derives the sixteen size variants of each into fdat/kabeKVV.png (kinds 0..2)
# and fdat/tobira0VV.png (the door).
add_executable(cw_wall_gen
  ${PROJECT_SOURCE_DIR}/tools/wall_gen.cpp
  ${PROJECT_SOURCE_DIR}/tools/wall_faces.cpp)
target_link_libraries(cw_wall_gen PRIVATE cryptwright_core Qt6::Gui Qt6::Svg)

set(CW_WALL_OUTPUTS)
foreach(variant RANGE 0 15)
  if(variant LESS 10)
    set(vv 0${variant})
  else()
    set(vv ${variant})
  endif()
  foreach(kind 0 1 2)
    list(APPEND CW_WALL_OUTPUTS ${CW_OUT}/fdat/kabe${kind}${vv}.png)
  endforeach()
  list(APPEND CW_WALL_OUTPUTS ${CW_OUT}/fdat/tobira0${vv}.png)
endforeach()

add_custom_command(
  OUTPUT ${CW_WALL_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:cw_wall_gen> ${PROJECT_SOURCE_DIR}/assets/walls ${CW_OUT}/fdat
          ${CMAKE_CURRENT_BINARY_DIR}/wall_faces
  DEPENDS cw_wall_gen ${PROJECT_SOURCE_DIR}/assets/walls/door.svg
  COMMENT "Painting the wall and door pictures"
  VERBATIM)

add_custom_target(cw_walls DEPENDS ${CW_WALL_OUTPUTS})
add_dependencies(cw_content cw_walls)
