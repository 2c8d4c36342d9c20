# Installed layout mirrors the build tree's stage folder:
#   <prefix>/lib/zellomar/bin/zellomar
#   <prefix>/lib/zellomar/Resources/data/...
# plus a launcher link <prefix>/bin/zellomar, a desktop entry and an icon.
include(GNUInstallDirs)

# What the installed game needs at run time, as Debian names it: the
# libraries it links, Mesa for OpenGL, xdg-open for the shipped pages, the
# core X fonts SDL's message box draws with, and a dialog program for the
# boxes SDL cannot draw (any one of zenity, kdialog or xmessage).
set(ZM_RUNTIME_PACKAGES
  libsdl2-2.0-0 libgl1 libgl1-mesa-dri libopenal1 libvorbisfile3 libpng16-16
  libjpeg62-turbo libfreetype6 zlib1g xdg-utils xfonts-base
  "zenity | kdialog | x11-utils")
list(JOIN ZM_RUNTIME_PACKAGES ", " ZM_RUNTIME_DEPENDS)
set(ZM_RUNTIME_DEPENDS "${ZM_RUNTIME_DEPENDS}" CACHE INTERNAL "Runtime packages of the installed game")
set(ZM_INSTALL_ROOT ${CMAKE_INSTALL_LIBDIR}/zellomar)
install(TARGETS zellomar RUNTIME DESTINATION ${ZM_INSTALL_ROOT}/bin)
install(DIRECTORY ${ZM_RESOURCES_DIR}/ DESTINATION ${ZM_INSTALL_ROOT}/Resources)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"../${ZM_INSTALL_ROOT}/bin/zellomar\"
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zellomar\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zellomar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZM_RESOURCES_DIR}/icon/zellomar.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(CODE "message(STATUS \"Zellomar needs at run time: ${ZM_RUNTIME_DEPENDS}\")")
