#pragma once

class DiagramEditContext;

// Before a diagram is printed or exported: when graphs lie outside its page,
// the user hears so, with the page size that would take them in and where
// it is set, and decides whether to go on.
class DrawingPastPageQuestion
{
public:
    // True when the drawing lies on the page, or the user goes on.
    static bool Confirm(DiagramEditContext& context, int questionId);
};
