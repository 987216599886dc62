# klz_add_test(<name> SOURCES <files...> [LIBS <targets...>] LABELS <labels...> [TIMEOUT <seconds>] [COST <seconds>]
#              [FIXTURES <fixtures...>] [ENVIRONMENT <VAR=value...>] [NO_SOUND_SERVER] [RESOURCE_LOCK <locks...>])
#   One QtTest executable tst_<name>, registered with ctest under <name> (klz_add_test_run).
#
# klz_add_test_run(<name> EXECUTABLE <target> [ARGS <arguments...>] LABELS <labels...> [TIMEOUT <seconds>]
#                  [COST <seconds>] [FIXTURES <fixtures...>] [ENVIRONMENT <VAR=value...>] [NO_SOUND_SERVER] [RESOURCE_LOCK <locks...>])
#   One more run of a test executable, under another name, arguments or environment.
#
# Every run goes through scripts/with-test-env.sh: a display, a sound server, a runtime and a temporary directory of
# its own, so that window, sound and microphone tests run in parallel with everything else. NO_SOUND_SERVER gives a
# run no sound server at all (no audio device). RESOURCE_LOCK is for what a test truly shares with every other
# process of the machine. Every test has a timeout (120 s unless given), so that a hang fails the run instead of
# stalling it. COST, about a run's seconds, is for the few long tests: a parallel ctest starts them first, so that
# a fresh checkout, which has no timings of earlier runs, does not end waiting for one started last. FIXTURES media makes the test wait for the generated media (tests/fixtures/make_media.sh).
#
# klz_test_code(<target>)
#   A test executable's own sources are compiled for a short build, not for speed: without optimisation and with
#   line tables only (enough for a backtrace). What the tests exercise, the libraries, keeps the build type's flags;
#   a Debug build keeps its own.
set(KLZ_FIXTURES_DIR ${PROJECT_BINARY_DIR}/fixtures)
set(KLZ_TEST_ENV_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/with-test-env.sh)

function(klz_test_code target)
  target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O0;-g1>")
endfunction()

function(klz_add_test_run name)
  cmake_parse_arguments(T "NO_SOUND_SERVER" "EXECUTABLE;TIMEOUT;COST" "ARGS;LABELS;FIXTURES;ENVIRONMENT;RESOURCE_LOCK"
    ${ARGN})
  if(NOT T_EXECUTABLE)
    message(FATAL_ERROR "klz_add_test_run(${name}): EXECUTABLE missing")
  endif()
  if(NOT T_LABELS)
    message(FATAL_ERROR "klz_add_test_run(${name}): LABELS missing")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(launcher bash ${KLZ_TEST_ENV_SCRIPT})
  if(T_NO_SOUND_SERVER)
    list(APPEND launcher --no-sound-server)
  endif()
  add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${T_EXECUTABLE}> ${T_ARGS})
  set(env "KLZ_FIXTURES_DIR=${KLZ_FIXTURES_DIR};QT_QPA_PLATFORM=xcb")
  if(KLZ_TSAN)
    # Debian's Qt, Mesa and PulseAudio are not instrumented: their internal hand-overs look like races to
    # ThreadSanitizer. ignore_noninstrumented_modules keeps it from recording what those libraries allocate, free
    # and copy through its interceptors (a queued signal's arguments, a posted event), while every access of our own
    # code stays checked and the libraries' locks still order threads.
    list(APPEND env "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan-system.supp halt_on_error=0 ignore_noninstrumented_modules=1")
  endif()
  list(APPEND env ${T_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "${env}")
  if(T_COST)
    set_tests_properties(${name} PROPERTIES COST ${T_COST})
  endif()
  if(T_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
  if(T_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
endfunction()

function(klz_add_test name)
  cmake_parse_arguments(T "NO_SOUND_SERVER" "TIMEOUT;COST" "SOURCES;LIBS;LABELS;FIXTURES;ENVIRONMENT;RESOURCE_LOCK" ${ARGN})
  if(NOT T_SOURCES)
    message(FATAL_ERROR "klz_add_test(${name}): SOURCES missing")
  endif()
  add_executable(tst_${name} ${T_SOURCES})
  target_link_libraries(tst_${name} PRIVATE klz_testkit Qt5::Test ${T_LIBS})
  klz_test_code(tst_${name})
  set(run_options)
  if(T_NO_SOUND_SERVER)
    list(APPEND run_options NO_SOUND_SERVER)
  endif()
  foreach(option TIMEOUT COST LABELS FIXTURES ENVIRONMENT RESOURCE_LOCK)
    if(T_${option})
      list(APPEND run_options ${option} ${T_${option}})
    endif()
  endforeach()
  klz_add_test_run(${name} EXECUTABLE tst_${name} ${run_options})
endfunction()
