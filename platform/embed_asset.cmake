# Writes a C++ source holding a file's bytes as an array:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DNAME=kSymbol -P embed_asset.cmake
# The array is kSymbol and its length kSymbolSize, as embedded_assets.h declares them.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" body "${body}")
file(WRITE ${OUTPUT}
  "// Made at build time from ${INPUT}.\n"
  "#include \"platform/embedded_assets.h\"\n\n"
  "namespace tolv {\n\n"
  "alignas(4) const uint8_t ${NAME}[] = {\n${body}\n};\n"
  "const size_t ${NAME}Size = ${bytes};\n\n"
  "}  // namespace tolv\n")
