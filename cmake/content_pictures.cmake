# The resource pictures: drawn as SVG in assets/pictures/<accessor>.svg and
# rendered by tools/render_pictures into resources/ beside the game, under the
# file names, at the sizes and with the transparency of the picture table in
# src/shell/resource_table.h (the one place that lists them).
#
# A drawing whose name is not in the table stops the configuration; a drawing
# of the wrong size stops the build; a picture without a drawing stops the
# configuration (CW_REQUIRE_ALL_PICTURES=OFF only reports it, for work on a
# tree where a drawing is still being made).
option(CW_REQUIRE_ALL_PICTURES "Stop when a resource picture has no drawing" ON)

add_executable(cw_render_pictures ${PROJECT_SOURCE_DIR}/tools/render_pictures.cpp)
target_include_directories(cw_render_pictures PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(cw_render_pictures PRIVATE Qt6::Gui Qt6::Svg)

# Accessor name -> file name, read from the picture table.
set(CW_PICTURE_TABLE ${PROJECT_SOURCE_DIR}/src/shell/resource_table.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CW_PICTURE_TABLE})
file(STRINGS ${CW_PICTURE_TABLE} CW_PICTURE_ROWS
     REGEX "^ *\\{\"[A-Za-z0-9_]+\", \"[^\"]+\", [0-9]+, [0-9]+, (true|false)\\},")
set(CW_PICTURE_NAMES)
foreach(row ${CW_PICTURE_ROWS})
  string(REGEX MATCH "\\{\"([A-Za-z0-9_]+)\", \"([^\"]+)\"" _ "${row}")
  list(APPEND CW_PICTURE_NAMES ${CMAKE_MATCH_1})
  set(CW_PICTURE_FILE_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
list(LENGTH CW_PICTURE_NAMES _count)
if(NOT _count EQUAL 30)
  message(FATAL_ERROR "The picture table in ${CW_PICTURE_TABLE} lists ${_count} pictures, not 30")
endif()

file(GLOB CW_PICTURE_DRAWINGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/pictures/*.svg)
set(CW_PICTURE_OUTPUTS)
set(CW_PICTURES_DRAWN)
foreach(drawing ${CW_PICTURE_DRAWINGS})
  get_filename_component(name ${drawing} NAME_WE)
  if(NOT DEFINED CW_PICTURE_FILE_${name})
    message(FATAL_ERROR "${drawing}: no resource picture is called \"${name}\"")
  endif()
  set(png ${CW_OUT}/resources/${CW_PICTURE_FILE_${name}})
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:cw_render_pictures> ${drawing} ${CW_OUT}/resources
    DEPENDS cw_render_pictures ${drawing}
    COMMENT "Rendering picture ${CW_PICTURE_FILE_${name}}"
    VERBATIM)
  list(APPEND CW_PICTURE_OUTPUTS ${png})
  list(APPEND CW_PICTURES_DRAWN ${name})
endforeach()

set(CW_PICTURES_MISSING ${CW_PICTURE_NAMES})
if(CW_PICTURES_DRAWN)
  list(REMOVE_ITEM CW_PICTURES_MISSING ${CW_PICTURES_DRAWN})
endif()
if(CW_PICTURES_MISSING)
  list(JOIN CW_PICTURES_MISSING ", " _missing)
  if(CW_REQUIRE_ALL_PICTURES)
    message(FATAL_ERROR "Resource pictures without a drawing in assets/pictures/: ${_missing}")
  else()
    message(WARNING "Resource pictures without a drawing in assets/pictures/: ${_missing}")
  endif()
endif()

add_custom_target(cw_pictures DEPENDS ${CW_PICTURE_OUTPUTS})
add_dependencies(cw_content cw_pictures)
