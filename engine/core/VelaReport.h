// Damaged data files told to a person: the engine log, where every failure is written, stays closed
// in this game, so a picture, a sound, a font or music that cannot be used would otherwise go missing
// without a word. Each file is told once, in one line on standard error; nothing else changes.
#pragma once

namespace VelaReport {

// "data file "NAME": REASON", the first time NAME (Shift-JIS, as the engine names files) is told;
// the line shows NAME with forward slashes.
void DamagedFile(const char* name, const char* reason);

}  // namespace VelaReport
