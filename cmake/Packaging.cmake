# `cmake --install` puts the desktop game in PREFIX/bin and its content in
# PREFIX/share/tallstack/content, where the binary looks first; `cpack` makes a .tar.gz and a
# .deb of that same tree (scripts/check-package installs both in a folder and plays them).
include(GNUInstallDirs)
install(TARGETS tallstack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tallstack/content)
install(FILES README.md CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README's links lead into docs/: the pages go beside it (not their screenshots).
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.md" PATTERN screenshots EXCLUDE)

set(CPACK_PACKAGE_NAME tallstack)
set(CPACK_PACKAGE_VENDOR "Tallstack")
set(CPACK_PACKAGE_CONTACT "Tallstack developers <tallstack@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-finger 3D runner: grab the bills, stack them high, bank them")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR "TGZ;DEB")
set(CPACK_PACKAGE_FILE_NAME "tallstack-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries it links (GLFW, GLES, EGL, OpenAL) become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(TALLSTACK_TESTS)
  add_test(NAME package_unpacks_and_plays COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-package ${CMAKE_BINARY_DIR})
endif()
