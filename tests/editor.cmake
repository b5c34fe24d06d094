# The street editor's tests, on the headless text screen.
folder_sources(EDITOR_TEST_SOURCES tests/editor tests/platform/ncurses tests/platform/webtext)
add_executable(editor_tests ${EDITOR_TEST_SOURCES})
target_include_directories(editor_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(editor_tests PRIVATE editor headlesstext cursesterminal textimage GTest::gtest GTest::gtest_main)
gtest_discover_tests(editor_tests DISCOVERY_TIMEOUT 60)
