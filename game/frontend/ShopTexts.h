// The shop's words: the names of the goods in the list and the clerks' messages. Written here in
// UTF-8; the drawing takes them in the fonts' encoding, converted once on first use.
//
// A message is one to three sentences, each on its own row with an empty row between them, short
// enough for one row of the message window.
#pragma once

#include <cstdint>

// The name drawn in the list for an item (UTF-8), or null for ids that are no goods.
const char* ShopItemName(int32_t item);
// The text of a message for the first or the second clerk (UTF-8), or null for an unknown id. The
// messages that only one text serves are the same for both clerks.
const char* ShopMessage(int32_t messageId, bool secondClerk);

// The same in the fonts' encoding (Shift-JIS); null where the UTF-8 one is null.
const char* ShopItemNameSjis(int32_t item);
const char* ShopMessageSjis(int32_t messageId, bool secondClerk);
