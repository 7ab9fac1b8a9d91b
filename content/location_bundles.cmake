# The map's location bundles, drawn by make_location_bundles from
# locations/locations.json: "lumenLocations/location<id>/location<id>.zip",
# and one bundle per group of three ordinary locations ("location1_2_3").
add_executable(make_location_bundles tools/make_location_bundles.cpp)
m3_link_whole(make_location_bundles vantrel)
target_include_directories(make_location_bundles PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools)
# Each location alone (the engine's map), and the title's two groups of three.
set(M3_LOCATION_BUNDLE_IDS 1 2 3 4 5 6 1001 1_2_3 4_5_6)
set(M3_LOCATION_BUNDLE_FILES "")
foreach(_id IN LISTS M3_LOCATION_BUNDLE_IDS)
  list(APPEND M3_LOCATION_BUNDLE_FILES ${M3_CONTENT_OUT}/lumenLocations/location${_id}/location${_id}.zip)
endforeach()
add_custom_command(
  OUTPUT ${M3_LOCATION_BUNDLE_FILES}
  COMMAND make_location_bundles ${CMAKE_CURRENT_SOURCE_DIR}/locations/locations.json ${M3_CONTENT_OUT}
  DEPENDS make_location_bundles ${CMAKE_CURRENT_SOURCE_DIR}/locations/locations.json
  COMMENT "Drawing the map's location bundles"
  VERBATIM)
add_custom_target(content_map_locations ALL DEPENDS ${M3_LOCATION_BUNDLE_FILES})
add_dependencies(content_pack content_map_locations)

# The map's tests load the demo pack's location bundles and common clips,
# and the bonus location panels their templates.
if(M3_TESTS AND TARGET test_pollek_map)
  target_compile_definitions(test_pollek_map PRIVATE M3_TEST_CONTENT_DIR="${M3_CONTENT_OUT}")
  add_dependencies(test_pollek_map content_map_locations content_bundles content_templates)
endif()
if(M3_TESTS AND TARGET test_pollek_map)
  target_sources(test_pollek_map PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/RecordingDialogManager.cpp)
endif()
# The map character's tests encode their own armature from its source text.
if(M3_TESTS AND TARGET test_pollek_map)
  target_link_libraries(test_pollek_map PRIVATE rig_encoder)
  target_compile_definitions(test_pollek_map PRIVATE M3_TEST_MAP_SOURCES="${CMAKE_SOURCE_DIR}/tests/pollek/map")
endif()

# The map's scroll benchmark draws the demo pack's level labels.
if(TARGET bench_map_scroll)
  target_compile_definitions(bench_map_scroll PRIVATE M3_BENCH_CONTENT_DIR="${M3_CONTENT_OUT}")
  add_dependencies(bench_map_scroll content_bundles)
endif()
