// The foot of a form section saved on its own: its error that names no field, its saved mark, and, for
// who may enter, its save button, switched off while saving or while nothing is changed.
import { Icone } from '../../design';
import { BOUTON_ENREGISTRER } from './textes';
import type { Section } from './useSection';
import './section.css';

/** The section's foot: its error that names no field, its saved mark, and its save button. */
export function PiedDeSection({ section, change, saisie, enregistre }: { section: Section<string>; change: boolean; saisie: boolean; enregistre: string }) {
  return (
    <div className="pied-de-section">
      {section.erreur && section.erreur.champ === null && (
        <div className="help er" role="alert">
          {section.erreur.message}
        </div>
      )}
      {section.enregistre && (
        <div className="help ok" role="status">
          <Icone nom="coche" />
          {enregistre}
        </div>
      )}
      {saisie && (
        <button type="submit" className="btn p" disabled={!change || section.enCours}>
          <Icone nom="coche" />
          {BOUTON_ENREGISTRER}
        </button>
      )}
    </div>
  );
}
