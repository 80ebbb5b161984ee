// The options screen (dispatched as scene 1; it runs inside the title scene).
#pragma once
void UpdateOptions();
