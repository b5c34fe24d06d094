/*
 * Defines the one state that the editor's steps share.
 */
#include "editor/editor_state.h"

EditorState editor;
