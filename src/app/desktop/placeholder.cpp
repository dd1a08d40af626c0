// Placeholder so that the desktop library has a source until the windows are built.
namespace qm { void DesktopPlaceholder() {} }
