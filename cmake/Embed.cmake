# us_embed(FILE SYMBOL OUT): writes OUT, a C++ file defining
#   extern const unsigned char SYMBOL[]; extern const unsigned long SYMBOL_size;
function(us_embed file symbol out)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYM=${symbol} -P ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    COMMENT "Embedding ${file}")
endfunction()
