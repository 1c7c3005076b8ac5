# Fails when code outside src/platform reaches past the platform layer: a
# network, sound or dlopen header, or a widget class of its own. Run as a test:
#   cmake -DSOURCE_DIR=<absolute path of src> -P check_layers.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source ${sources})
  if(source MATCHES "^platform/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX
    "#include *<(QtNetwork|QtMultimedia|QTcp|QUdp|QLocal|QNetwork|QHostAddress|QSslSocket|QSound|QAudio|QMedia|dlfcn)|(public|protected|private) +Q[A-Za-z]*(Widget|Label|Button|Edit|Box|Frame|Dialog|Window|View)([ {,]|$)")
  foreach(line ${lines})
    string(APPEND faults "  ${source}: ${line}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Only src/platform may use sockets, sound or dlopen, or subclass a widget:\n${faults}")
endif()
