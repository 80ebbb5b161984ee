// The key-configuration screen (dispatched as scene 2; it runs inside the title scene).
#pragma once
void UpdateKeyConfig();
