// Step 2: which field each column of the file feeds, and, for notes, the record each unknown name is.
import { Note, Pastille } from '../../design';
import {
  CHAMPS_DE_REPRISE,
  type ChampDeReprise,
  type Correspondance,
  CREER_LA_FICHE,
  etatDeLaColonne,
  LIBELLE_ETAT_DE_COLONNE,
  lettreDeColonne,
  NE_PAS_REPRENDRE,
  type NomInconnu,
  type NomsAFaireCorrespondre,
  phraseDesColonnes,
  type SorteDeReprise,
} from '../../domaine';
import { lignesDuNom, phraseDesManquants, phraseDesNomsInconnus } from './phrases';
import * as T from './textes';

const TON_DE_L_ETAT = { reconnue: 'ok', choisie: 'pe', laissee: 'at' } as const;

export interface ProprietesSectionColonnes {
  sorte: SorteDeReprise;
  lignes: string[][];
  reconnus: Correspondance;
  correspondance: Correspondance;
  choisir: (colonne: number, champ: string | null) => void;
  manquants: readonly ChampDeReprise[];
}

export function SectionColonnes({ sorte, lignes, reconnus, correspondance, choisir, manquants }: ProprietesSectionColonnes) {
  const titres = lignes[0] ?? [];
  const etats = titres.map((_, i) => etatDeLaColonne(reconnus[i] ?? null, correspondance[i] ?? null));
  return (
    <section className="card reprise-section" aria-labelledby="reprise-colonnes">
      <div className="sh">
        <div>
          <h2 id="reprise-colonnes">
            <span className="reprise-rang">2</span> {T.LA_CORRESPONDANCE}
          </h2>
          <p>{phraseDesColonnes(etats)}</p>
        </div>
      </div>
      <div className="reprise-table" tabIndex={0} role="region" aria-labelledby="reprise-colonnes">
        <table>
          <thead>
            <tr>
              <th>
                {T.COLONNE_DU_FICHIER}
                <span className="reprise-leger">{T.EXEMPLE_EN_LIGNE_2}</span>
              </th>
              <th>{T.CHAMP_DU_LOGICIEL}</th>
              <th>{T.ETAT}</th>
            </tr>
          </thead>
          <tbody>
            {titres.map((titre, i) => {
              const nom = `${lettreDeColonne(i)} · ${titre}`;
              return (
                <tr key={i}>
                  <td>
                    <strong>{nom}</strong>
                    <div className="reprise-leger">{lignes[1]?.[i] ?? ''}</div>
                  </td>
                  <td>
                    <select
                    className="fi"
                      aria-label={`${T.CHAMP_DU_LOGICIEL} : ${nom}`}
                      value={correspondance[i] ?? ''}
                      onChange={(e) => choisir(i, e.target.value || null)}
                    >
                      <option value="">{NE_PAS_REPRENDRE}</option>
                      {CHAMPS_DE_REPRISE[sorte].map((champ) => (
                        <option
                          key={champ.id}
                          value={champ.id}
                          disabled={correspondance.some((c, j) => j !== i && c === champ.id)}
                        >
                          {champ.libelle}
                        </option>
                      ))}
                    </select>
                  </td>
                  <td>
                    <Pastille ton={TON_DE_L_ETAT[etats[i]!]}>{LIBELLE_ETAT_DE_COLONNE[etats[i]!]}</Pastille>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      {manquants.length > 0 && (
        <Note ton="er" icone="alerte" alerte>
          {phraseDesManquants(manquants.map((m) => m.libelle))}
        </Note>
      )}
      {sorte === 'bons' && <Note>{T.SANS_SOMMIER}</Note>}
    </section>
  );
}

export interface ProprietesSectionNoms {
  noms: NomsAFaireCorrespondre;
  choix: { clients: Record<string, string>; transporteurs: Record<string, string> };
  choisir: (genre: 'clients' | 'transporteurs', cle: string, id: string | null) => void;
  fiches: { clients: readonly { id: string; nom: string }[]; transporteurs: readonly { id: string; nom: string }[] };
}

export function SectionNoms({ noms, choix, choisir, fiches }: ProprietesSectionNoms) {
  const tous: (readonly [genre: 'clients' | 'transporteurs', nom: NomInconnu])[] = [
    ...noms.clients.map((n) => ['clients', n] as const),
    ...noms.transporteurs.map((n) => ['transporteurs', n] as const),
  ];
  return (
    <section className="card reprise-section" aria-labelledby="reprise-noms">
      <div className="sh">
        <div>
          <h2 id="reprise-noms">{T.FAIRE_CORRESPONDRE_LES_NOMS}</h2>
          <p>{phraseDesNomsInconnus(tous.length)}</p>
        </div>
      </div>
      <div className="reprise-table" tabIndex={0} role="region" aria-labelledby="reprise-noms">
        <table>
          <thead>
            <tr>
              <th>{T.NOM_DANS_LE_FICHIER}</th>
              <th>{T.FICHE_DANS_AMBRELUNE}</th>
            </tr>
          </thead>
          <tbody>
            {tous.map(([genre, nom]) => (
              <tr key={`${genre}:${nom.cle}`}>
                <td>
                  <strong>{nom.nom}</strong>
                  <div className="reprise-leger">
                    {genre === 'clients' ? T.CLIENT : T.TRANSPORTEUR}
                    {lignesDuNom(nom.lignes, nom.premiereLigne)}
                  </div>
                </td>
                <td>
                  <select
                    className="fi"
                    aria-label={`${T.FICHE_DANS_AMBRELUNE} : ${nom.nom}`}
                    value={choix[genre][nom.cle] ?? ''}
                    onChange={(e) => choisir(genre, nom.cle, e.target.value || null)}
                  >
                    <option value="">{T.A_CHOISIR}</option>
                    <option value={CREER_LA_FICHE}>{T.CREER_LA_FICHE}</option>
                    {fiches[genre].map((f) => (
                      <option key={f.id} value={f.id}>
                        {f.nom}
                      </option>
                    ))}
                  </select>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <Note>{T.CREER_LA_FICHE_EXPLIQUE}</Note>
    </section>
  );
}
