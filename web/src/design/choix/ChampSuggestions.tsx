// Free text that proposes what is already known (drivers, their telephones, plates): any text is
// accepted; taking a suggestion writes its label and lets the screen fill other fields from it.
import { type CSSProperties, type HTMLAttributes, type KeyboardEvent, useMemo, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { filtrerParRecherche, normaliserPourRecherche } from '../../domaine';
import { idDeLOption, ListeDOptions } from './ListeDOptions';
import { ligneApresTouche } from './ligneApresTouche';
import { type OptionDeListe, textesDeLaLigne } from './options';
import { nomDuChamp } from './SelectRecherche';
import { conteneurDuFlottant, usePlaceFlottante } from './usePlaceFlottante';
import './choix.css';

export interface ProprietesChampSuggestions {
  id: string;
  valeur: string;
  onChange: (texte: string) => void;
  /** Options whose label is the text put in the field. */
  suggestions: readonly OptionDeListe[];
  /** Fills other fields from a suggestion taken (a driver's telephone and licence). */
  onChoisir?: (suggestion: OptionDeListe) => void;
  placeholder?: string;
  desactive?: boolean;
  invalide?: boolean;
  mono?: boolean;
  classe?: string;
  style?: CSSProperties;
  inputMode?: HTMLAttributes<HTMLInputElement>['inputMode'];
  maxLength?: number;
  'aria-label'?: string;
  'aria-describedby'?: string;
}

export function ChampSuggestions({
  id,
  valeur,
  onChange,
  suggestions,
  onChoisir,
  placeholder,
  desactive = false,
  invalide = false,
  mono = false,
  classe,
  style,
  inputMode,
  maxLength,
  'aria-label': etiquette,
  'aria-describedby': description,
}: ProprietesChampSuggestions) {
  const champ = useRef<HTMLInputElement>(null);
  const liste = useRef<HTMLDivElement>(null);
  const [montree, poserMontree] = useState(false);
  /** The text the list is filtered by; null: every suggestion. */
  const [filtre, poserFiltre] = useState<string | null>(null);
  const [actif, poserActif] = useState<number | null>(null);
  const [nom, poserNom] = useState('');
  const idListe = `${id}-liste`;

  const visibles = useMemo(
    () => (filtre === null ? suggestions : filtrerParRecherche(suggestions, filtre, textesDeLaLigne)),
    [suggestions, filtre],
  );
  const ouverte = montree && visibles.length > 0;
  const place = usePlaceFlottante(ouverte, champ, liste, { largeurDeLAncre: true });
  // The suggestion whose label is the text, compared in search form; read only while the list shows.
  const choisie = useMemo(
    () => (ouverte ? suggestions[rangDuTexte(suggestions, valeur)] : undefined),
    [ouverte, suggestions, valeur],
  );

  const montrerTout = (rangParDefaut: number | null) => {
    const rang = rangDuTexte(suggestions, valeur);
    poserNom(nomDuChamp(champ.current));
    poserFiltre(null);
    poserActif(rang >= 0 ? rang : rangParDefaut);
    poserMontree(true);
  };
  const fermer = () => poserMontree(false);
  const prendre = (suggestion: OptionDeListe) => {
    fermer();
    if (suggestion.libelle === valeur) return;
    onChange(suggestion.libelle);
    onChoisir?.(suggestion);
  };

  const surTouche = (e: KeyboardEvent<HTMLInputElement>) => {
    const mouvement = e.key === 'ArrowDown' || e.key === 'ArrowUp';
    if (!ouverte) {
      if (mouvement && suggestions.length > 0) {
        e.preventDefault();
        montrerTout(0);
      }
      return;
    }
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      fermer();
      return;
    }
    if (e.key === 'Enter') {
      const suggestion = actif === null ? undefined : visibles[actif];
      if (suggestion) {
        e.preventDefault();
        prendre(suggestion);
      } else fermer();
      return;
    }
    if (e.key === 'Tab') {
      fermer();
      return;
    }
    if (e.altKey) return;
    const rang = ligneApresTouche(actif, visibles.length, e.key, false);
    if (rang === undefined) return;
    e.preventDefault();
    poserActif(rang);
  };

  const classes = ['fi', mono && 'm', invalide && 'err', classe].filter(Boolean).join(' ');
  return (
    <div className="choix-suggestions" style={style}>
      <input
        ref={champ}
        id={id}
        className={classes}
        type="text"
        role="combobox"
        autoComplete="off"
        aria-autocomplete="list"
        aria-expanded={ouverte}
        aria-controls={ouverte ? idListe : undefined}
        aria-activedescendant={ouverte && actif !== null ? idDeLOption(idListe, actif) : undefined}
        aria-invalid={invalide || undefined}
        aria-label={etiquette}
        aria-describedby={description}
        placeholder={placeholder}
        disabled={desactive}
        inputMode={inputMode}
        maxLength={maxLength}
        value={valeur}
        onMouseDown={(e) => {
          if (!desactive && e.button === 0 && !ouverte) montrerTout(null);
        }}
        onChange={(e) => {
          onChange(e.target.value);
          poserNom(nomDuChamp(champ.current));
          poserFiltre(e.target.value);
          poserActif(null);
          poserMontree(true);
        }}
        onKeyDown={surTouche}
        onBlur={fermer}
      />
      {ouverte &&
        createPortal(
          <div ref={liste} className="menu choix-flottant choix-flottant-champ" style={place}>
            <ListeDOptions
              id={idListe}
              nom={nom}
              lignes={visibles}
              actif={actif}
              choisie={choisie?.valeur}
              onChoisir={(ligne) => prendre(ligne as OptionDeListe)}
              onActiver={poserActif}
            />
          </div>,
          conteneurDuFlottant(champ.current),
        )}
    </div>
  );
}

/** The rank of the suggestion whose label is the text, compared in search form; -1 when none is. */
function rangDuTexte(suggestions: readonly OptionDeListe[], texte: string): number {
  const cherche = normaliserPourRecherche(texte);
  return suggestions.findIndex((s) => normaliserPourRecherche(s.libelle) === cherche);
}
