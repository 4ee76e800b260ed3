// The maker's support: its number (set when the application is built) and its hours, and the sentence part
// that sends a person to it.
import { N } from '../../design/Ecriture';
import { formaterTelephone } from '../../domaine';
import { CFG_AM_SUPPORT_TELEPHONE } from '../configuration';

export const SUPPORT_QUARNEL = { telephone: CFG_AM_SUPPORT_TELEPHONE, heures: 'du lundi au vendredi, de 9 h à 18 h' };

/** "appelez le support Quarnel au {numéro}, …, {heures}", to stand inside a sentence. */
export function AppelezLeSupport() {
  return (
    <>
      {'appelez le support Quarnel au '}
      <N>{formaterTelephone(SUPPORT_QUARNEL.telephone)}</N>
      {', ou écrivez-lui sur WhatsApp au même numéro, '}
      {SUPPORT_QUARNEL.heures}
    </>
  );
}
