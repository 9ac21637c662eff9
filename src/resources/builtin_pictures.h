// The two pictures that are part of the program itself: the Sports Brixo
// logo (the default news page) and the dialog background pattern. Their
// bytes are compiled in from src/resources/*.jpg, which brixo-art draws
// ("brixo-art --builtins src/resources").
#pragma once

// Registers both with the picture loader, which then finds them by name
// without touching the disk.
void Register_Builtin_Pictures();
