# Fails when code outside src/platform reaches past the platform layer: a
# network, sound, shared-library, process or browser-engine header or call, or a widget
# class of its own; and when platform code outside the engine library
# (src/platform/web) speaks to the browser engine, or outside the sound library
# (src/platform/sound) to the sound system, which would map them into every
# client at its start. Run as a test:
#   cmake -DSOURCE_DIR=<absolute path of src> -P check_layers.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(engine "#include *[<\"](QtWebEngine|QWebEngine)")
set(sound "#include *<(QtMultimedia|QSound|QAudio|QMedia)")
set(outside "${engine}|#include *<(QtNetwork|QtMultimedia|QTcp|QUdp|QLocal|QNetwork|QHostAddress|QSslSocket|QSound|QAudio|QMedia|QLibrary|QPluginLoader|QProcess|dlfcn)|(dlopen|dlsym|dlclose|dlerror) *\\(|QLibrary|QPluginLoader|QProcess|(public|protected|private) +Q[A-Za-z]*(Widget|Label|Button|Edit|Box|Frame|Dialog|Window|View)([ {,]|$)")
set(faults "")
foreach(source ${sources})
  if(source MATCHES "^platform/web/")
    set(refused "${sound}")
  elseif(source MATCHES "^platform/sound/")
    set(refused "${engine}")
  elseif(source MATCHES "^platform/")
    set(refused "${engine}|${sound}")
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
    "and only its engine library (src/platform/web) the browser engine, only its sound library (src/platform/sound) the sound system:\n${faults}")
endif()
