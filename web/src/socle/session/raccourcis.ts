// Whether window-level shortcuts may act: only while the session is open and no modal dialog is shown.
// An `inert` overlay (the lock laid over an open screen) does not stop window key listeners, so every
// window shortcut and form key handler asks here first. The session provider announces its phase.
import type { Phase } from './phase';

let phaseCourante: Phase | null = null;

/** Called by the session provider each time its phase changes. */
export function annoncerLaPhase(phase: Phase | null): void {
  phaseCourante = phase;
}

/** True when the phase is `ouverte` and no modal dialog is open. */
export function raccourcisActifs(): boolean {
  if (phaseCourante !== 'ouverte') return false;
  if (typeof document === 'undefined') return true;
  return document.querySelector('dialog[open], [role="dialog"][aria-modal="true"], [role="alertdialog"]') === null;
}
