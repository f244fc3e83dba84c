# Precompiled headers: the standard library, Qt and GoogleTest headers that
# nearly every source reads are parsed once per build, in a few small host
# targets, and every other target reuses the host that matches how it compiles.
# Hosts: Qt programs and libraries, Qt tests (GoogleTest on top), and
# plain C++ tests (no Qt). Plain C++ libraries keep no precompiled header: they
# are few and light.
#
# A reused header is only valid when the reusing target compiles with the same
# options (position-independent code, warnings, debug information); GCC drops
# an invalid one with a warning (-Winvalid-pch), so a mismatch shows in the
# build log and never changes what is compiled.

set(PLUVINA_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <limits> <map> <memory>
  <numbers> <optional> <set> <span> <string> <tuple> <utility> <vector>)

set(PLUVINA_PCH_QT
  <QApplication> <QByteArray> <QCheckBox> <QColor> <QComboBox> <QCoreApplication> <QDate> <QDateTime>
  <QDialog> <QDialogButtonBox> <QDir> <QFile> <QFileDialog> <QFileInfo> <QFont> <QFormLayout> <QFrame>
  <QGridLayout> <QGroupBox> <QHBoxLayout> <QHash> <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
  <QListWidget> <QLocale> <QMainWindow> <QMouseEvent> <QPainter> <QPixmap> <QPlainTextEdit> <QPointer>
  <QProcess> <QPushButton> <QRadioButton> <QRectF> <QRegularExpression> <QSignalBlocker> <QSqlDatabase>
  <QSqlError> <QSqlQuery> <QSqlRecord> <QString> <QStringList> <QTabWidget> <QTableView> <QTemporaryDir>
  <QTextStream> <QTimer> <QVBoxLayout> <QVariant> <QWidget>)

# QTest stays out: its headers read the test's own build folder, a macro
# that differs in every test target.
set(PLUVINA_PCH_TEST <gtest/gtest.h>)

# Every buildsystem target defined in `cartella` and below it.
function(_pluvina_bersagli_sotto cartella risultato)
  get_property(bersagli DIRECTORY ${cartella} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(sottocartelle DIRECTORY ${cartella} PROPERTY SUBDIRECTORIES)
  foreach(sotto IN LISTS sottocartelle)
    _pluvina_bersagli_sotto(${sotto} altri)
    list(APPEND bersagli ${altri})
  endforeach()
  set(${risultato} ${bersagli} PARENT_SCOPE)
endfunction()

# Everything `bersaglio` links, directly or through the targets it links.
function(_pluvina_chiusura_link bersaglio risultato)
  set(visti)
  set(da_vedere ${bersaglio})
  while(da_vedere)
    list(POP_FRONT da_vedere voce)
    if(voce IN_LIST visti)
      continue()
    endif()
    list(APPEND visti ${voce})
    if(NOT TARGET ${voce})
      continue()
    endif()
    get_target_property(tipo ${voce} TYPE)
    get_target_property(importato ${voce} IMPORTED)
    set(collegati)
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY" AND NOT importato)
      get_target_property(diretti ${voce} LINK_LIBRARIES)
      if(diretti)
        list(APPEND collegati ${diretti})
      endif()
    endif()
    get_target_property(interfaccia ${voce} INTERFACE_LINK_LIBRARIES)
    if(interfaccia)
      list(APPEND collegati ${interfaccia})
    endif()
    foreach(collegato IN LISTS collegati)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" collegato "${collegato}")
      if(collegato MATCHES "^::@" OR collegato MATCHES "\\$<")
        continue()
      endif()
      string(REGEX REPLACE "::@.*$" "" collegato "${collegato}")
      list(APPEND da_vedere ${collegato})
    endforeach()
  endwhile()
  set(${risultato} ${visti} PARENT_SCOPE)
endfunction()

function(_pluvina_ospite nome)
  set(sorgente ${CMAKE_BINARY_DIR}/precompilati/${nome}.cpp)
  if(NOT EXISTS ${sorgente})
    file(WRITE ${sorgente} "// Host of a precompiled header; compiles to nothing.\n")
  endif()
  add_library(${nome} OBJECT ${sorgente})
  set_target_properties(${nome} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${nome} PRIVATE ${ARGN})
endfunction()

# Gives every C++ target of the project the precompiled header it can reuse.
function(pluvina_intestazioni_precompilate)
  set(con_qt FALSE)
  if(TARGET Qt6::Widgets AND TARGET Qt6::Sql)
    set(con_qt TRUE)
    _pluvina_ospite(pch_qt Qt6::Widgets Qt6::Sql)
    target_precompile_headers(pch_qt PRIVATE ${PLUVINA_PCH_STD} ${PLUVINA_PCH_QT})
    _pluvina_ospite(pch_qt_test Qt6::Widgets Qt6::Sql GTest::gtest)
    target_precompile_headers(pch_qt_test PRIVATE ${PLUVINA_PCH_STD} ${PLUVINA_PCH_QT} ${PLUVINA_PCH_TEST})
  endif()
  # Plain tests are executables: the host compiles as one (-fPIE).
  _pluvina_ospite(pch_test GTest::gtest)
  set_target_properties(pch_test PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(pch_test PRIVATE -fPIE)
  target_precompile_headers(pch_test PRIVATE ${PLUVINA_PCH_STD} ${PLUVINA_PCH_TEST})

  _pluvina_bersagli_sotto(${CMAKE_SOURCE_DIR} bersagli)
  foreach(bersaglio IN LISTS bersagli)
    if(bersaglio MATCHES "^pch_")
      continue()
    endif()
    get_target_property(tipo ${bersaglio} TYPE)
    if(NOT tipo MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    # Hidden symbols change the compiled code: such targets keep their own way.
    get_target_property(visibilita ${bersaglio} CXX_VISIBILITY_PRESET)
    if(visibilita)
      continue()
    endif()
    _pluvina_chiusura_link(${bersaglio} collegati)
    set(prova FALSE)
    if("GTest::gtest" IN_LIST collegati OR "GTest::gtest_main" IN_LIST collegati
       OR "GTest::gmock" IN_LIST collegati OR "GTest::gmock_main" IN_LIST collegati)
      set(prova TRUE)
    endif()
    set(qt FALSE)
    if(con_qt AND "Qt6::Widgets" IN_LIST collegati AND "Qt6::Sql" IN_LIST collegati)
      set(qt TRUE)
    endif()
    if(qt)
      # The file that gathers a target's moc output is often empty or light:
      # loading a header of this size would cost it more than it saves.
      get_target_property(cartella_bin ${bersaglio} BINARY_DIR)
      set_source_files_properties(${cartella_bin}/${bersaglio}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${bersaglio} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    if(qt AND prova)
      target_precompile_headers(${bersaglio} REUSE_FROM pch_qt_test)
    elseif(qt)
      target_precompile_headers(${bersaglio} REUSE_FROM pch_qt)
    elseif(prova AND tipo STREQUAL "EXECUTABLE" AND NOT "Qt6::Core" IN_LIST collegati)
      # Any Qt module makes its users compile as -fPIC, which this host is not.
      target_precompile_headers(${bersaglio} REUSE_FROM pch_test)
    endif()
  endforeach()
endfunction()
