# Fails when code outside src/platform reaches past the platform layer: a
# network, sound, shared-library, process or browser-engine header or call, or a widget
# class of its own; and when platform code outside the engine library
# (src/platform/web) speaks to the browser engine, which would map it into
# every client. Run as a test:
#   cmake -DSOURCE_DIR=<absolute path of src> -P check_layers.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(engine "#include *[<\"](QtWebEngine|QWebEngine)")
set(outside "${engine}|#include *<(QtNetwork|QtMultimedia|QTcp|QUdp|QLocal|QNetwork|QHostAddress|QSslSocket|QSound|QAudio|QMedia|QLibrary|QPluginLoader|QProcess|dlfcn)|(dlopen|dlsym) *\\(|QLibrary|QPluginLoader|QProcess|(public|protected|private) +Q[A-Za-z]*(Widget|Label|Button|Edit|Box|Frame|Dialog|Window|View)([ {,]|$)")
set(faults "")
foreach(source ${sources})
  if(source MATCHES "^platform/web/")
    continue()
  elseif(source MATCHES "^platform/")
    set(refused "${engine}")
  else()
    set(refused "${outside}")
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "${refused}")
  foreach(line ${lines})
    string(APPEND faults "  ${source}: ${line}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Only src/platform may use sockets, sound, shared libraries or processes, or subclass a widget, "
    "and only its engine library (src/platform/web) the browser engine:\n${faults}")
endif()
