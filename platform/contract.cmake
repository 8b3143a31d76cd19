# Writes a program that takes the address of every function the platform contract declares,
# so that linking it against a backend fails, naming the function, when the backend lacks
# one. Read from the header itself, so a function added to the contract is checked at once.
#   cmake -DHEADER=<contract header> -DINCLUDE=<its include path> -DOUTPUT=<.cpp> -P contract.cmake
file(STRINGS ${HEADER} lines REGEX "^[A-Za-z_].*[A-Za-z0-9_]\\(")
set(entries "")
foreach(line ${lines})
  if(line MATCHES "^(struct|enum|class|union|using|typedef|namespace|template)[ \t]")
    continue()
  endif()
  string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)\\(" call "${line}")
  string(APPEND entries "    reinterpret_cast<const void*>(&tolv::${CMAKE_MATCH_1}),\n")
endforeach()
if(entries STREQUAL "")
  message(FATAL_ERROR "${HEADER} declares no function")
endif()
# The table is kept with external linkage, so no optimisation can drop it and its references.
file(WRITE ${OUTPUT}.new "// Made from ${INCLUDE} at build time: every function it declares.
#include \"${INCLUDE}\"

extern const void* const kPlatformContract[];
const void* const kPlatformContract[] = {
${entries}};

int main() {
  return 0;
}
")
# Rewritten only when it changes, so that an unchanged contract relinks nothing.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
