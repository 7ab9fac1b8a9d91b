find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)
# libzip's own CMake package insists on its command-line tools, which the
# -dev package does not ship, so find the library directly.
find_library(M3_LIBZIP zip REQUIRED)
find_path(M3_LIBZIP_INCLUDE zip.h REQUIRED)
if(NOT TARGET M3::zip)
  add_library(M3::zip UNKNOWN IMPORTED)
  set_target_properties(M3::zip PROPERTIES IMPORTED_LOCATION ${M3_LIBZIP} INTERFACE_INCLUDE_DIRECTORIES ${M3_LIBZIP_INCLUDE})
endif()

# m3_library(name deps...): a static (or, with M3_SHARED, shared) library of
# every .cpp under <name>/.
# The folder may be empty for now; an empty library gets a placeholder source.
function(m3_library name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  if(NOT _srcs)
    set(_stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
    file(WRITE ${_stub} "namespace m3_${name}_empty { int placeholder = 0; }\n")
    set(_srcs ${_stub})
  endif()
  if(M3_SHARED)
    add_library(${name} SHARED ${_srcs})
  else()
    add_library(${name} STATIC ${_srcs})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
  set_property(GLOBAL PROPERTY M3_DEPS_${name} ${ARGN})
endfunction()

# m3_closure(out lib...): the libraries and everything they depend on, each once.
function(m3_closure out)
  set(_seen "")
  set(_todo ${ARGN})
  while(_todo)
    list(POP_FRONT _todo _l)
    if(NOT _l IN_LIST _seen)
      list(APPEND _seen ${_l})
      get_property(_d GLOBAL PROPERTY M3_DEPS_${_l})
      list(APPEND _todo ${_d})
    endif()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# m3_link_whole(target lib...): links the libraries and their dependencies as
# whole archives, so that classes that register themselves at static-init
# time (injection type records, class registry) are never dropped by the
# linker. Shared libraries are loaded whole anyway; they only must stay
# needed even when the executable calls nothing in them directly.
# A target may be given more libraries by a later call: each call adds only
# the archives not yet whole, as one option group, because CMake drops
# repeated link options (a second plain --whole-archive would vanish and
# leave the new archives linked as needed) and an archive given whole twice
# defines everything twice.
function(m3_link_whole target)
  m3_closure(_libs ${ARGN})
  target_link_libraries(${target} PRIVATE ${ARGN})
  get_property(_whole TARGET ${target} PROPERTY M3_WHOLE_ARCHIVES)
  set(_files "")
  foreach(_l IN LISTS _libs)
    get_target_property(_type ${_l} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY" AND NOT _l IN_LIST _whole)
      list(APPEND _whole ${_l})
      string(APPEND _files " $<TARGET_FILE:${_l}>")
    endif()
  endforeach()
  if(_files)
    set_property(TARGET ${target} PROPERTY M3_WHOLE_ARCHIVES ${_whole})
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive${_files} -Wl,--no-whole-archive")
  endif()
  if(M3_SHARED)
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
  endif()
endfunction()

# m3_tests(folder): one GoogleTest executable per sub-folder of tests/<folder>/
# (tests/<folder>/<sub>/*.cpp -> test_<folder>_<sub>), so that one unfinished
# test folder never blocks the build of the others.
function(m3_tests folder)
  set(_root ${CMAKE_SOURCE_DIR}/tests/${folder})
  if(NOT EXISTS ${_root})
    return()
  endif()
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${_root}/*.cpp)
  set(_groups "")
  foreach(_f IN LISTS _all)
    file(RELATIVE_PATH _rel ${_root} ${_f})
    string(REPLACE "/" ";" _parts ${_rel})
    list(LENGTH _parts _n)
    if(_n GREATER 1)
      list(GET _parts 0 _g)
    else()
      set(_g main)
    endif()
    list(APPEND _groups ${_g})
    list(APPEND _files_${_g} ${_f})
  endforeach()
  list(REMOVE_DUPLICATES _groups)
  foreach(_g IN LISTS _groups)
    set(_t test_${folder}_${_g})
    add_executable(${_t} ${_files_${_g}} ${CMAKE_SOURCE_DIR}/tests/support/SecretWatch.cpp)
    m3_link_whole(${_t} ${folder})
    # Deferred arguments are read when the call runs: spell the name out now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL m3_link_title_whole ${_t})")
    target_link_libraries(${_t} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
    target_include_directories(${_t} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # The host tests run whole sanitized programs, in windows and headless.
    if(folder STREQUAL "host")
      gtest_discover_tests(${_t} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    else()
      gtest_discover_tests(${_t} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    endif()
  endforeach()
endfunction()

# m3_link_title_whole(target): a test that plays on m3's wiring (links m3app,
# wherever that is said) gets the title's and the host's libraries whole, as m3
# does: m3app only names them, so a static link keeps just the objects it
# calls and drops the title's self-registering classes, which the demo
# levels ask for by name. Run deferred, after every directory has linked.
function(m3_link_title_whole target)
  get_target_property(_linked ${target} LINK_LIBRARIES)
  if("m3app" IN_LIST _linked)
    m3_link_whole(${target} pollek host)
  endif()
endfunction()

# m3_bench(name sources... LIBS libs...): a Google Benchmark executable.
function(m3_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  m3_link_whole(${name} ${B_LIBS})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main)
  m3_fast_malloc(${name})
endfunction()

# m3_fast_malloc(target): the game and the benchmarks allocate through
# mimalloc where it is installed. A move makes and drops thousands of small
# objects (stones, actions, events, paths); the system allocator spends a
# tenth of a move's time on them. Not under the sanitizers, which bring their
# own allocator.
option(M3_MIMALLOC "Link m3 and the benchmarks with mimalloc when it is installed" ON)
if(M3_MIMALLOC AND NOT M3_SANITIZE)
  find_library(M3_MIMALLOC_LIBRARY NAMES mimalloc)
  if(NOT M3_MIMALLOC_LIBRARY)
    message(STATUS "mimalloc not found: m3 uses the system allocator")
  endif()
endif()
function(m3_fast_malloc target)
  if(M3_MIMALLOC AND NOT M3_SANITIZE AND M3_MIMALLOC_LIBRARY)
    # Linked as needed even though nothing names it: its malloc and free
    # take the place of the C library's.
    target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed ${M3_MIMALLOC_LIBRARY} -Wl,--pop-state)
  endif()
endfunction()
