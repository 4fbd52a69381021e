// The uninstaller's window module (window/), built apart and carried here as
// bytes, so that the one program file is the whole uninstaller.
#ifndef UNINSTALL_WINDOW_MODULE
#error "UNINSTALL_WINDOW_MODULE names the built module"
#endif

asm(".section .rodata\n"
    ".balign 64\n"
    ".global kosp_uninstall_window_start\n"
    "kosp_uninstall_window_start:\n"
    ".incbin \"" UNINSTALL_WINDOW_MODULE "\"\n"
    ".global kosp_uninstall_window_end\n"
    "kosp_uninstall_window_end:\n"
    ".previous\n");
