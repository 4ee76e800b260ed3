// The kit's own sentences and words, shown as they are.

export const QUITTER_SANS_ENREGISTRER_TITRE = 'Quitter sans enregistrer ?';
export const SAISIE_PERDUE = 'Ce que vous avez saisi ici sera perdu.';
export const PAGE_PAS_ENREGISTREE = "Ce qui a été changé sur cette page n'est pas encore enregistré.";
export const CONTINUER_LA_SAISIE = 'Continuer la saisie';
export const QUITTER_SANS_ENREGISTRER = 'Quitter sans enregistrer';
export const ANNULER = 'Annuler';
export const DEFAIRE = 'Défaire';
export const MOTIF = 'Motif';
export const SEPARATEUR_DE_SUITE = ' · ';
export const CTRL_ENTREE = 'Ctrl Entrée';
export const ECHAP = 'Échap';
export const ENREGISTRER = 'enregistrer';
export const QUITTER = 'quitter';
export const BOUTON_ENREGISTRER = 'Enregistrer';
