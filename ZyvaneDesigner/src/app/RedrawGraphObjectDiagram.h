#pragma once

class ZyGraphObject;

// For ZyObjectRoot::TraverseGraphObject after an element changed: has the
// main window redraw the diagram that shows this graphic object, when it is
// open. The data pointer is not used.
void RedrawGraphObjectDiagram(ZyGraphObject* graphObject, void* data);
