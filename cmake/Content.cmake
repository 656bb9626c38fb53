# Generated content (pictures, wall and door variants, sounds, cave maps) is
# produced at build time by the programs in tools/ from the sources in assets/,
# into the folder beside the executable. Each kind of content has its own
# cmake/content_*.cmake, which adds its generator and hooks its output onto
# the cw_content target.
add_custom_target(cw_content ALL)
file(GLOB CW_CONTENT_PARTS ${CMAKE_CURRENT_LIST_DIR}/content_*.cmake)
foreach(part ${CW_CONTENT_PARTS})
  include(${part})
endforeach()
