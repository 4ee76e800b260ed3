// The dialog "Rendre au client": how much of its advance and counter-fills is given back, by cheque,
// transfer or in cash, and on which day. The domain checks the typed amount and date; a refused write
// shows its reason in the dialog, which closes once what is given back is noted.
import { type KeyboardEvent, useState } from 'react';
import {
  formaterDate,
  formaterEntier,
  GENRES_RENDUS,
  type GenreRendu,
  LIBELLE_GENRE_REGLEMENT,
  lireLeRendu,
} from '../../domaine';
import { messageDeLEchec, useEnregistrement } from '../../socle/formulaires';
import { ChoixDeLaQuestion, Dialogue } from '../../socle/formulaires/dialogue';
import { aujourdhui } from '../../socle/horloge';
import { useActionsReglements } from '../reglements/gestes';
import { Champ } from '../../socle/formulaires/champs';

const RENDRE_AU_CLIENT = 'Rendre au client';
const PAS_NOTE = "Ce qui est rendu n'a pas pu être noté sur cet appareil. Réessayez.";

export interface ProprietesRendreAuClient {
  clientId: string;
  /** Its advance and counter-fills left, in francs. */
  aRendre: number;
  phrase: string;
  surFermeture: () => void;
}

export function RendreAuClient({ clientId, aRendre, phrase, surFermeture }: ProprietesRendreAuClient) {
  const { rendreAuClient } = useActionsReglements();
  const { enCours, enregistrer } = useEnregistrement();
  const [genre, poserGenre] = useState<GenreRendu>('especes');
  const [montant, poserMontant] = useState(formaterEntier(aRendre));
  const [date, poserDate] = useState(formaterDate(aujourdhui()));
  const [cheque, poserCheque] = useState('');
  const [banque, poserBanque] = useState('');
  const [erreurs, poserErreurs] = useState<{ montant?: string; date?: string; generale?: string }>({});

  const rendre = () =>
    void enregistrer(async () => {
      const lu = lireLeRendu(montant, aRendre, date, Number(aujourdhui().slice(0, 4)));
      if ('champ' in lu) {
        poserErreurs({ [lu.champ]: lu.message });
        return;
      }
      poserErreurs({});
      try {
        await rendreAuClient({
          client_id: clientId,
          genre,
          montant: lu.montant,
          date_reglement: lu.jour,
          cheque_numero: genre === 'cheque' ? cheque.trim() : '',
          banque: genre === 'especes' ? '' : banque.trim(),
        });
      } catch (echec) {
        poserErreurs({ generale: messageDeLEchec(echec, PAS_NOTE) });
        return;
      }
      surFermeture();
    });
  const surTouche = (e: KeyboardEvent) => {
    if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) {
      e.preventDefault();
      rendre();
    }
  };

  return (
    <Dialogue id="rendre-au-client" titre={RENDRE_AU_CLIENT} explication={phrase} surFermeture={surFermeture}>
      <div className="rendre-au-client" onKeyDown={surTouche}>
        <div className="seg" role="group" aria-label="Mode">
          {GENRES_RENDUS.map((g) => (
            <button key={g} type="button" aria-pressed={genre === g} onClick={() => poserGenre(g)}>
              {LIBELLE_GENRE_REGLEMENT[g]}
            </button>
          ))}
        </div>
        <Champ id="rendu-montant" libelle="Montant" erreur={erreurs.montant}>
          <input id="rendu-montant" className="fi" inputMode="numeric" value={montant} aria-invalid={erreurs.montant ? true : undefined} onChange={(e) => poserMontant(e.target.value)} />
        </Champ>
        <Champ id="rendu-date" libelle="Date" erreur={erreurs.date}>
          <input id="rendu-date" className="fi" data-date value={date} aria-invalid={erreurs.date ? true : undefined} onChange={(e) => poserDate(e.target.value)} />
        </Champ>
        {genre === 'cheque' && (
          <Champ id="rendu-cheque" libelle="N° de chèque">
            <input id="rendu-cheque" className="fi" value={cheque} onChange={(e) => poserCheque(e.target.value)} />
          </Champ>
        )}
        {genre !== 'especes' && (
          <Champ id="rendu-banque" libelle="Banque">
            <input id="rendu-banque" className="fi" value={banque} onChange={(e) => poserBanque(e.target.value)} />
          </Champ>
        )}
        {erreurs.generale && (
          <div className="help er" role="alert">
            {erreurs.generale}
          </div>
        )}
        <ChoixDeLaQuestion
          libelleGarder="Annuler"
          libelleConfirmer={RENDRE_AU_CLIENT}
          danger={false}
          enCours={enCours}
          garderAuDebut
          surGarder={surFermeture}
          surConfirmer={rendre}
        />
      </div>
    </Dialogue>
  );
}
