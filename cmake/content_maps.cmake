# The two cave maps: written as text in assets/maps/, compiled by tools/mapc
# into fdat/mapd.txt (first scenario) and fdat/mapd1.txt (second scenario).
# The compiler also lists the one-way walls of each map in maps/, where the
# map tests read them.
add_executable(cw_mapc ${PROJECT_SOURCE_DIR}/tools/mapc.cpp)
target_include_directories(cw_mapc PRIVATE ${PROJECT_SOURCE_DIR}/src)

set(CW_MAP_OUTPUTS)
foreach(map mapd mapd1)
  set(source ${PROJECT_SOURCE_DIR}/assets/maps/${map}.map)
  set(binary ${CW_OUT}/fdat/${map}.txt)
  set(oneway ${CW_OUT}/maps/${map}.oneway.txt)
  add_custom_command(
    OUTPUT ${binary} ${oneway}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CW_OUT}/fdat ${CW_OUT}/maps
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:cw_mapc> ${source} ${binary} ${oneway}
    DEPENDS cw_mapc ${source}
    COMMENT "Compiling cave map ${map}"
    VERBATIM)
  list(APPEND CW_MAP_OUTPUTS ${binary} ${oneway})
endforeach()

add_custom_target(cw_maps DEPENDS ${CW_MAP_OUTPUTS})
add_dependencies(cw_content cw_maps)
