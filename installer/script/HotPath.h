#pragma once

// The hot paths of evaluation are forced inline where that pays: in an
// optimised build. Unoptimised (the sanitizer build), every inlined body
// keeps stack slots of its own, and the deepest recursion the depth limit
// allows would no longer fit the stack: there they stay functions.
#ifdef __OPTIMIZE__
#define KOBOLD_HOT [[gnu::always_inline]]
// The same for everything a function calls (what is marked noinline stays
// apart): where the calls of standard library code cost more than their work.
#define KOBOLD_FLAT [[gnu::flatten]]
#else
#define KOBOLD_HOT
#define KOBOLD_FLAT
#endif
