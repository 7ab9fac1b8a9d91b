# The map's location bundles in the resource lists: the locations of the demo
# game configuration (commands/config.game.json), six main ones and the bonus
# location of the first. The bundle generator is the target
# content_map_locations, which writes every bundle of M3_MAP_LOCATION_BUNDLES;
# until it exists nothing is listed, so the pack builds either way.
# 1_2_3 and 4_5_6: the title shows three locations as one screen.
set(M3_MAP_LOCATION_IDS 1 2 3 4 5 6 1001 1_2_3 4_5_6)
set(M3_MAP_LOCATION_BUNDLES "")
foreach(_id IN LISTS M3_MAP_LOCATION_IDS)
  list(APPEND M3_MAP_LOCATION_BUNDLES lumenLocations/location${_id}/location${_id}.zip)
endforeach()

# Deferred so that it sees the generator wherever in this folder it is
# defined; registered ahead of the resource lists, so it runs before them.
function(m3_list_map_locations)
  if(NOT TARGET content_map_locations)
    return()
  endif()
  # Built in (the map opens offline) and named in the manifest.
  set_property(GLOBAL APPEND PROPERTY M3_RESOURCE_LIST_FILES ${M3_MAP_LOCATION_BUNDLES})
  set_property(GLOBAL APPEND PROPERTY M3_RESOURCE_LIST_TARGETS content_map_locations)
endfunction()
cmake_language(DEFER CALL m3_list_map_locations)

# The title's locations' tests: their own small bundles, the demo pack's
# common clips, and dialog requests recorded.
if(M3_TESTS AND TARGET test_pollek_locations)
  target_compile_definitions(test_pollek_locations PRIVATE M3_TEST_CONTENT_DIR="${M3_CONTENT_OUT}"
                                                          M3_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_sources(test_pollek_locations PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/RecordingDialogManager.cpp)
  add_dependencies(test_pollek_locations content_map_locations content_bundles content_templates)
endif()
