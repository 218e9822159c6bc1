# Builds the installer package of a staged program folder with wixl:
#   cmake -DWIXL=<wixl> -DSOURCE=<Quietpane.wxs> -DPROGRAM_DIR=<folder> -DICON=<file.ico>
#         -DVERSION=<x.y.z> -DOUTPUT=<file.msi> -P BuildMsi.cmake
# The size that "Apps & features" shows is the folder's, in KB rounded up. wixl drops what it does
# not know with no more than a warning, so any warning fails the build.
file(GLOB files ${PROGRAM_DIR}/*)
set(bytes 0)
foreach(file IN LISTS files)
  file(SIZE ${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

# wixl takes the paths of the files it packs only relative to the folder it works in.
get_filename_component(work_dir ${OUTPUT} DIRECTORY)
file(RELATIVE_PATH program_dir ${work_dir} ${PROGRAM_DIR})
file(RELATIVE_PATH icon ${work_dir} ${ICON})
execute_process(
  COMMAND ${WIXL} --arch x86 -D Version=${VERSION} -D ProgramDir=${program_dir} -D IconFile=${icon}
          -D SizeInKB=${kilobytes} -o ${OUTPUT} ${SOURCE}
  WORKING_DIRECTORY ${work_dir}
  RESULT_VARIABLE result
  ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "wixl failed on ${SOURCE}:\n${warnings}")
endif()
