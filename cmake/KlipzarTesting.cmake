# klz_add_test(<name> SOURCES <files...> [LIBS <targets...>] LABELS <labels...>
#              [TIMEOUT <seconds>] [FIXTURES <fixtures...>] [RESOURCE_LOCK <locks...>])
#
# One QtTest executable tst_<name>, registered with ctest under <name>. Every test has a timeout (120 s unless
# given) so that a hang fails the run instead of stalling it. FIXTURES media makes the test wait for the generated
# media (tests/fixtures/make_media.sh); tests that play through the private sound server take
# RESOURCE_LOCK audio_device so that they never share the null sink; tests that show windows and need the keyboard
# focus or mouse grabs take RESOURCE_LOCK display_focus, so that no other test's window takes the focus meanwhile.
set(KLZ_FIXTURES_DIR ${PROJECT_BINARY_DIR}/fixtures)

function(klz_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;FIXTURES;RESOURCE_LOCK" ${ARGN})
  if(NOT T_SOURCES)
    message(FATAL_ERROR "klz_add_test(${name}): SOURCES missing")
  endif()
  if(NOT T_LABELS)
    message(FATAL_ERROR "klz_add_test(${name}): LABELS missing")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(tst_${name} ${T_SOURCES})
  target_link_libraries(tst_${name} PRIVATE klz_testkit Qt5::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND tst_${name})
  set(env "KLZ_FIXTURES_DIR=${KLZ_FIXTURES_DIR};QT_QPA_PLATFORM=xcb")
  if(KLZ_TSAN)
    # Debian's Qt, Mesa and PulseAudio are not instrumented: their internal hand-overs look like races to
    # ThreadSanitizer. ignore_noninstrumented_modules keeps it from recording what those libraries allocate, free
    # and copy through its interceptors (a queued signal's arguments, a posted event), while every access of our own
    # code stays checked and the libraries' locks still order threads.
    list(APPEND env "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan-system.supp halt_on_error=0 ignore_noninstrumented_modules=1")
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "${env}")
  if(T_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
  if(T_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
endfunction()
