// Where the person working on this device stands: signed out, temporary password to replace, device code
// to choose, locked, or open.
export type Phase = 'deconnecte' | 'mot-de-passe-a-changer' | 'code-a-choisir' | 'verrouille' | 'ouverte';
