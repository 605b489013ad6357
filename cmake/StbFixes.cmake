# The picture decoder compiled into the engine: Debian's stb_image.h with the fixes at the
# end of this file, written to gen/stb/. Each fix is a line of the header and what replaces
# it; a header that already has the fix is taken as it is, and one that has neither stops the
# build so that the fix is looked at again. tests/fuzz/picture/ keeps the inputs that needed
# them, and tests/engine/net/picture_test.cpp decodes them.

# us_fixed_stb(FROM TO): writes TO, the header FROM with every fix.
function(us_fixed_stb from to)
  file(READ ${from} us_stb_text)
  set(us_stb_from ${from})
  us_stb_fixes()
  file(WRITE ${to}.tmp "${us_stb_text}")
  configure_file(${to}.tmp ${to} COPYONLY)
endfunction()

# One fix: the text BEFORE becomes AFTER.
function(us_stb_fix name before after)
  string(FIND "${us_stb_text}" "${after}" fixed)
  if(fixed GREATER -1)
    return()
  endif()
  string(FIND "${us_stb_text}" "${before}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${us_stb_from} has changed where the fix '${name}' goes: look at it again in cmake/StbFixes.cmake")
  endif()
  string(REPLACE "${before}" "${after}" text "${us_stb_text}")
  set(us_stb_text "${text}" PARENT_SCOPE)
endfunction()

# Called inside us_fixed_stb, so that each fix changes its text.
macro(us_stb_fixes)
# A JPEG Huffman table that lists more than 256 codes overran the table's arrays.
us_stb_fix(huffman_codes
  [==[            L -= 17;
]==]
  [==[            L -= 17;
            if (n > 256) return stbi__err("bad DHT header","Corrupt JPEG");
]==])

# A corrupt code could name a symbol before the start of the table.
us_stb_fix(huffman_symbol
  [==[   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];
]==]
  [==[   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];
   if (c < 0 || c >= 256) return -1;
]==])

# A PNG data chunk of no bytes was copied into a block not yet made.
us_stb_fix(png_empty_data
  [==[            if (!stbi__getn(s, z->idata+ioff,c.length)) return stbi__err("outofdata","Corrupt PNG");
]==]
  [==[            if (c.length && !stbi__getn(s, z->idata+ioff,c.length)) return stbi__err("outofdata","Corrupt PNG");
]==])

# A corrupt JPEG could take more bits than its data held; the count went below zero and the
# next refill shifted by 32 or more.
us_stb_fix(jpeg_bits_overdrawn
  [==[static void stbi__grow_buffer_unsafe(stbi__jpeg *j)
{
   do {
]==]
  [==[static void stbi__grow_buffer_unsafe(stbi__jpeg *j)
{
   if (j->code_bits < 0) j->code_bits = 0;  // the bits taken past the data were zeros
   do {
]==])

# A corrupt JPEG's DC values add up from block to block without bound; the product with its
# scale overflowed. A DC that does not fit its 16 bits is refused, in both kinds of scan.
us_stb_fix(jpeg_dc_range
  [==[   dc = j->img_comp[b].dc_pred + diff;
   j->img_comp[b].dc_pred = dc;
   data[0] = (short) (dc * dequant[0]);
]==]
  [==[   dc = j->img_comp[b].dc_pred + diff;
   j->img_comp[b].dc_pred = dc;
   if (dc < -32768 || dc > 32767 || dc * dequant[0] < -32768 || dc * dequant[0] > 32767) return stbi__err("bad delta","Corrupt JPEG");
   data[0] = (short) (dc * dequant[0]);
]==])
us_stb_fix(jpeg_progressive_dc_range
  [==[      dc = j->img_comp[b].dc_pred + diff;
      j->img_comp[b].dc_pred = dc;
      data[0] = (short) (dc * (1 << j->succ_low));
]==]
  [==[      dc = j->img_comp[b].dc_pred + diff;
      j->img_comp[b].dc_pred = dc;
      if (dc < -32768 || dc > 32767 || dc * (1 << j->succ_low) < -32768 || dc * (1 << j->succ_low) > 32767) return stbi__err("bad delta","Corrupt JPEG");
      data[0] = (short) (dc * (1 << j->succ_low));
]==])

# A scan whose Huffman table was never defined has no end mark in its code limits; the search
# for a code's length ran past them.
us_stb_fix(huffman_undefined_table
  [==[   for (k=FAST_BITS+1 ; ; ++k)
      if (temp < h->maxcode[k])
         break;
]==]
  [==[   for (k=FAST_BITS+1 ; k < 17 ; ++k)
      if (temp < h->maxcode[k])
         break;
]==])

# The decoder's state was not cleared, so a table never defined held whatever the memory did:
# its fast lookups named code lengths past the 32 bits at hand. Cleared, such a table is empty.
us_stb_fix(jpeg_state_cleared
  [==[   stbi__jpeg* j = (stbi__jpeg*) stbi__malloc(sizeof(stbi__jpeg));
   if (!j) return stbi__errpuc("outofmem", "Out of memory");
]==]
  [==[   stbi__jpeg* j = (stbi__jpeg*) stbi__malloc(sizeof(stbi__jpeg));
   if (!j) return stbi__errpuc("outofmem", "Out of memory");
   memset(j, 0, sizeof(stbi__jpeg));
]==])
endmacro()
