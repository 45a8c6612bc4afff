# Run by CPack once it has made the package, to give the package the room its files take as dpkg counts it:
# each file or link in whole KiB, a file of several names once, and anything else as 1 KiB. CPack counts a
# folder as the block it takes on disk, and the link in games as the program it points to.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/installed-size")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND find . -path ./DEBIAN -prune -o -printf "%y %s %n %i\\n"
        COMMAND awk "$1 !~ /^[fl]$/ { ++kib; next } $3 == 1 || !seen[$4]++ { kib += int(($2 + 1023) / 1024) }
            END { print kib }"
        WORKING_DIRECTORY "${tree}" OUTPUT_VARIABLE kib OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${tree}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
